#pragma once

#include <QLabel>

#include <functional>

class QUrl;

namespace ashtally {

// A caption that the desktop opens when clicked: a web address or a local file. It takes the
// keyboard focus like a link should (Tab, then Enter or Space opens it).
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    void SetLink(const QString& caption, const QString& target);
    void Clear();

    QString Caption() const { return m_caption; }
    QString Target() const { return m_target; }

    // Asks the desktop to open a target: a web or mail address or a document. A target that
    // is refused (a program, a desktop entry, an unknown kind of address) or that the desktop
    // cannot open is reported; false then.
    static bool OpenTarget(const QString& target);

    // Hands an address to the desktop; false when the desktop cannot open it. The desktop's
    // own unless replaced (tests).
    static std::function<bool(const QUrl&)> OpenUrl;

signals:
    void activated(const QString& target);

protected:
    // The focus shows as a frame around the caption.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Open();

    QString m_caption;
    QString m_target;
};

} // namespace ashtally
