#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <map>
#include <string>
#include <string_view>

class QWidget;

namespace ashtally {

class ErrorMark;
class ETemplateError;

// Where the templates' errors are told. Each template's editor on the options pages has a mark
// beside it; a template is known by the key of the option that holds it ("memStats", "edDays"),
// and called by its caption: the text of its label without the colon, or a milestone rule's
// check box. The message names the template, then the placeholder as written, then the
// evaluator's own words: «Today page text, placeholder "<DiffInHours+>": Syntax error.»
class TemplateMarks {
    Q_DECLARE_TR_FUNCTIONS(ashtally::TemplateMarks)

public:
    // The editor of a template: the label or check box that names it, and the mark beside it.
    // Both must outlive the marks (they are the pages' own).
    void Add(std::string_view key, const QWidget* caption, ErrorMark* mark);

    // The template's caption as it reads in a sentence; empty for a key never added.
    QString Caption(std::string_view key) const;

    // The message of an error met in the template: its caption, the placeholder and the
    // evaluator's message, or the caption and the error's message for an error outside any
    // placeholder.
    QString Message(std::string_view key, const std::exception_ptr& error) const;

    // Marks the template's editor with the error's message and returns the message.
    QString Mark(std::string_view key, const std::exception_ptr& error);
    // The template worked: its mark goes.
    void Clear(std::string_view key);
    // The message its editor is marked with; empty when none.
    QString MarkedWith(std::string_view key) const;

private:
    struct Editor {
        const QWidget* Caption = nullptr;
        ErrorMark* Mark = nullptr;
    };

    const Editor* Find(std::string_view key) const;

    std::map<std::string, Editor, std::less<>> m_editors;
};

} // namespace ashtally
