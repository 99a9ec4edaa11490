/*
 * Keeps, per template key, the widget that names a template's editor and the mark beside it.
 * Message turns a caught exception into a sentence led by the caption AsName derives from that
 * widget. Mark puts the sentence on the key's mark, Clear empties the mark and MarkedWith reads it
 * back.
 */
#include "gui/templatemarks.h"

#include <QVariant>
#include <QWidget>

#include "gui/errordisplay.h"
#include "gui/errormark.h"
#include "stats/templates.h"

namespace ashtally {

namespace {

// A label's or a check box's text as a name inside a sentence: without its shortcut marks and
// without the colon that ends a label.
QString AsName(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            text.remove(i, 1); // "&&" leaves one "&", which the loop then steps over
        }
    }
    text = text.trimmed();
    // Repeated so that every trailing colon goes with the spaces around it: "Today page text :"
    // gives "Today page text".
    while (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
        text = text.trimmed();
    }
    return text;
}

} // namespace

void TemplateMarks::Add(std::string_view key, const QWidget* caption, ErrorMark* mark) {
    // operator[] replaces an editor added earlier under the same key.
    m_editors[std::string(key)] = Editor{caption, mark};
}

const TemplateMarks::Editor* TemplateMarks::Find(std::string_view key) const {
    // The std::less<> comparator lets a string_view be looked up without building a std::string.
    const auto found = m_editors.find(key);
    return found == m_editors.end() ? nullptr : &found->second;
}

QString TemplateMarks::Caption(std::string_view key) const {
    const Editor* editor = Find(key);
    if (editor == nullptr || editor->Caption == nullptr) {
        return {};
    }
    // Read through the "text" property, so a label and a check box are handled alike.
    return AsName(editor->Caption->property("text").toString());
}

QString TemplateMarks::Message(std::string_view key, const std::exception_ptr& error) const {
    const QString caption = Caption(key);
    try {
        // Rethrowing is how the exception's type is told; error must hold an exception, since
        // std::rethrow_exception needs one to throw.
        std::rethrow_exception(error);
    } catch (const ETemplateError& placeholder) {
        const QString where = QString::fromStdString(placeholder.Placeholder());
        const QString message = QString::fromUtf8(placeholder.what());
        // With no caption, as for a key never added, the sentence starts at the placeholder.
        return caption.isEmpty() ? tr("Placeholder \"%1\": %2").arg(where, message)
                                 : tr("%1, placeholder \"%2\": %3").arg(caption, where, message);
    } catch (...) {
        const QString message = ExceptionMessage(std::current_exception());
        return caption.isEmpty() ? message : tr("%1: %2").arg(caption, message);
    }
}

QString TemplateMarks::Mark(std::string_view key, const std::exception_ptr& error) {
    const QString message = Message(key, error);
    // The message is built and returned even when no mark is registered for the key.
    if (const Editor* editor = Find(key); editor != nullptr && editor->Mark != nullptr) {
        editor->Mark->SetMessage(message);
    }
    return message;
}

void TemplateMarks::Clear(std::string_view key) {
    if (const Editor* editor = Find(key); editor != nullptr && editor->Mark != nullptr) {
        editor->Mark->SetMessage(QString());
    }
}

QString TemplateMarks::MarkedWith(std::string_view key) const {
    const Editor* editor = Find(key);
    return editor != nullptr && editor->Mark != nullptr ? editor->Mark->Message() : QString();
}

} // namespace ashtally
