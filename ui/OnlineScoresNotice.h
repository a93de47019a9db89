#pragma once
// The notice on where to find the online high scores: the game does not show
// them itself but sends the player to the maker's home page.

#include "NoCancelDialog.h"
#include <QLabel>

class QFrame;
class QPushButton;
class QTextLayout;

namespace brickvault {

class LinkLabel;

// A word-wrapped text with one run of blanks kept open for a link lying over
// it, so that the link reads as a word of the sentence. The run is laid out as
// one unbreakable word as wide as the link: wherever the wrapping puts it,
// it neither vanishes at a line end nor splits across lines.
class LinkGapLabel : public QLabel {
public:
    LinkGapLabel(const QString& text, QWidget* parent = nullptr);

    // The blanks at [gapStart, gapStart + gapLength) of the text make room for
    // the link, a sibling of this label, which is moved there.
    void HoldLink(QWidget* link, int gapStart, int gapLength);

    // Where the link goes, in this label's coordinates.
    QRect GapRect() const;
    // The height of the text as laid out at the label's width.
    int TextHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lays the text out at the label's width; returns the gap's rectangle.
    QRectF Layout(QTextLayout& layout, qreal* height) const;

    QWidget* link_ = nullptr;
    int gapStart_ = -1;
    int gapLength_ = 0;
};

class OnlineScoresNotice : public NoCancelDialog {
    Q_OBJECT

public:
    explicit OnlineScoresNotice(QWidget* parent = nullptr);

    QFrame* bevel = nullptr;
    LinkGapLabel* visitText = nullptr;
    LinkLabel* homePageLink = nullptr;
    QLabel* listingText = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The texts are laid out and the link put in its place at the first
    // showing, not at start-up: the notice may never be opened.
    void LayOutTexts();

    bool textsLaidOut_ = false;
    // Where the blanks for the link start in the first text.
    int linkAt_ = 0;
};

} // namespace brickvault
