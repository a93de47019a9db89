#pragma once
// The online high-score settings dialog. Its controls are the only store of
// the five online settings: other windows read them from the one instance,
// so a change takes effect at once and there is nothing to cancel.

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SpinEdit;

namespace brickvault { struct Settings; }

class TDlgOnlineScore : public QDialog {
    Q_OBJECT
public:
    explicit TDlgOnlineScore(QWidget* parent = nullptr);

    // Creation and destroy handlers. The start-up code sets the hooks to the
    // main window's LoadSettings and SaveSettings, calls FormCreate() right
    // after creating the dialog and FormDestroy() just before deleting it.
    std::function<void()> onFormCreate;
    std::function<void()> onFormDestroy;
    void FormCreate();
    void FormDestroy();

    // The five online settings into the controls (the port pulled into
    // 1..99999) and back. Texts cross as Latin-1. Putting them does not
    // apply the enable rule: the loader does that at its end.
    void PutOnlineSettings(const brickvault::Settings& settings);
    void TakeOnlineSettings(brickvault::Settings& settings) const;

    // Automatic and proxy boxes follow the online box; the four proxy
    // controls need both. Disabled controls keep their state.
    void ApplyEnableRule();

    // Click handlers.
    void ChkBoxOnlineSubmitClick();
    void chkboxUseProxyClick();

    QGroupBox* GroupBox1;
    QCheckBox* ChkBoxOnlineSubmit;
    QCheckBox* ChkBoxAutomaticSubmit;
    QCheckBox* chkboxUseProxy;
    QLabel* LblProxyserver;
    QLineEdit* editProxyServer;
    QLabel* lblPort;
    SpinEdit* SpinPort;
    QLabel* lblNote;
    QPushButton* OKBtn;

protected:
    // Measuring text is left to the first showing: the dialog is made at
    // start-up but may never be opened.
    void showEvent(QShowEvent* event) override;

private:
    void SetProxyControlsEnabled(bool enabled);

    bool captionsFitted_ = false;
};

// The one instance, created at start-up and kept until shutdown.
extern TDlgOnlineScore* DlgOnlineScore;
