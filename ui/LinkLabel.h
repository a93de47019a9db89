#pragma once
// A label that opens an address (web page or "mailto:") with the desktop's
// default program when it is clicked. It looks like a link (blue, underlined,
// hand cursor) and keeps that look: no hover or pressed colour, no context
// menu.

#include <QColor>
#include <QLabel>
#include <QString>

#include <functional>

namespace brickvault {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    // The label is sized to its caption when it is first shown (measuring
    // text at start-up is left to the windows' first showing).
    LinkLabel(const QString& caption, const QString& address, QWidget* parent = nullptr);

    QString Address() const { return address_; }

    // The colour the text returns to after a click.
    QColor LinkColor() const { return linkColor_; }

    // Between a left-button press and its release.
    bool IsPressed() const { return pressed_; }

    // What a click does with the address. Starts as OpenWithDesktop; tests put
    // their own function here to see what would be opened.
    using Opener = std::function<void(const QString& address)>;
    static Opener OpenAddress;

    // Hands the address to the desktop's default web browser or mail program.
    // Whether that worked is not looked at: a missing program is no error of ours.
    static void OpenWithDesktop(const QString& address);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetTextColor(const QColor& colour);

    QString address_;
    QColor linkColor_ = Qt::blue;
    bool pressed_ = false;
    bool sized_ = false;
};

} // namespace brickvault
