#pragma once

#include <QWidget>

class QLabel;

namespace ashtally {

// A warning beside a control: the desktop's small warning sign and a line of text, which wraps
// when it is long. It is shown only while it has a message.
class ErrorMark : public QWidget {
    Q_OBJECT

public:
    explicit ErrorMark(QWidget* parent = nullptr);

    // Shows the message; an empty one hides the mark.
    void SetMessage(const QString& message);
    QString Message() const { return m_message; }

protected:
    // The text beside the sign, which a mark of another kind may word differently.
    QLabel* TextLabel() const { return m_text; }

private:
    QLabel* m_sign;
    QLabel* m_text;
    QString m_message;
};

} // namespace ashtally
