# ashtally-cli --version: the one version number of the build.
include(${CMAKE_CURRENT_LIST_DIR}/data/cli_check.cmake)

ashtally_add_cli_test(cli_version
    ARGS --version
    EXPECT "ashtally-cli ${PROJECT_VERSION}")
