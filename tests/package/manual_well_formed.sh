#!/bin/sh
# A manual page that man formats without a single warning, as lintian checks it.
set -u
page=$1
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 0 ] || [ -n "$warnings" ]; then
    echo "man $page: status $status"
    echo "$warnings"
    exit 1
fi
