#pragma once
// The About box: the game's name, its maker with a mail link, and the maker's
// home page. OK or the title-bar close button closes it; Escape does not, as
// there is nothing to cancel.

#include "NoCancelDialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace brickvault {

class LinkLabel;

class AboutBox : public NoCancelDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    QFrame* panel = nullptr;
    QLabel* productName = nullptr;
    QLabel* version = nullptr;
    QLabel* createdByCaption = nullptr;
    LinkLabel* makerLink = nullptr;
    QLabel* homePageCaption = nullptr;
    LinkLabel* homePageLink = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The captions and links are sized to their texts at the first showing,
    // not at start-up: the box may never be opened.
    void FitTexts();

    bool textsFitted_ = false;
};

} // namespace brickvault
