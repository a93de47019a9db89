#pragma once
// The online high-score settings dialog. It edits the five online settings
// in place: whatever the player changes stays when the dialog closes, as
// there is nothing to cancel.

#include "Settings.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brickvault {

class SpinEdit;

class OnlineSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OnlineSettingsDialog(QWidget* parent = nullptr);

    // Shows `settings` in the dialog until the player closes it, then
    // puts what the dialog holds back into them.
    void Edit(OnlineSettings& settings);

    // The five online settings into the controls (the port pulled into
    // 1..99999) and back. Texts cross as Windows-1252. Showing them does not
    // apply the enable rule.
    void ShowSettings(const OnlineSettings& settings);
    OnlineSettings EnteredSettings() const;

    // Automatic and proxy boxes follow the online box; the four proxy
    // controls need both. Disabled controls keep their state.
    void ApplyEnableRule();


    QGroupBox* group;
    QCheckBox* submitOnline;
    QCheckBox* submitAutomatically;
    QCheckBox* useProxy;
    QLabel* proxyServerCaption;
    QLineEdit* proxyServer;
    QLabel* proxyPortCaption;
    SpinEdit* proxyPort;
    QLabel* note;
    QPushButton* okButton;

protected:
    // Measuring text is left to the first showing: the dialog is made at
    // start-up but may never be opened.
    void showEvent(QShowEvent* event) override;

private:
    void SetProxyControlsEnabled(bool enabled);

    bool captionsFitted_ = false;
};

} // namespace brickvault
