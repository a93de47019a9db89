#pragma once
// The About box: the game's name, its maker with a mail link, and the maker's
// home page. OK or the title-bar close button closes it; Escape does not, as
// there is nothing to cancel.

#include "NoCancelDialog.h"

class QFrame;
class QLabel;
class QPushButton;
class LinkLabel;

class TAboutBox : public brickvault::NoCancelDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Comments = nullptr;
    LinkLabel* WEBLabel1 = nullptr;
    QLabel* Copyright = nullptr;
    LinkLabel* WEBLabel2 = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The captions and links are sized to their texts at the first showing,
    // not at start-up: the box may never be opened.
    void FitTexts();

    bool textsFitted_ = false;
};

// The one instance, created at start-up and kept until shutdown.
extern TAboutBox* AboutBox;
