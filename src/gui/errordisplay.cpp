#include "gui/errordisplay.h"

#include <QCoreApplication>

#include <cstdio>

namespace ashtally {

namespace {

class StandardErrorReporter : public ErrorReporter {
public:
    void ShowError(const QString& message) override {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
};

ErrorReporter* g_installed = nullptr;

} // namespace

ErrorReporter& ErrorReporter::Current() {
    static StandardErrorReporter standardError;
    return g_installed != nullptr ? *g_installed : standardError;
}

void ErrorReporter::Install(ErrorReporter* reporter) {
    g_installed = reporter;
}

void ReportError(const QString& message) {
    ErrorReporter::Current().ShowError(message);
}

void ReportException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportError(QCoreApplication::translate("ashtally::Application", "Unknown error"));
    }
}

} // namespace ashtally
