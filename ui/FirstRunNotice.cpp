#include "FirstRunNotice.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace brickvault {

void ShowFirstRunNotice(QWidget* parent)
{
    QMessageBox notice(QMessageBox::NoIcon, QCoreApplication::translate("brickvault::FirstRunNotice", "Brickvault First run"),
                       QCoreApplication::translate(
                           "brickvault::FirstRunNotice",
                           "Brickvault has the possibility to submit your highscores to the "
                           "harbrook Brickvault Highscore list!\n"
                           "So you can view other peoples scores and try to be the best "
                           "brickvault player on the net!\n"
                           "If you want to use this feature you will have to set up your "
                           "connection and score submit settings in the online highscore menu!\n"
                           "If you don't have an internet connection please disable online score "
                           "submitting in the same menu (it's enabled by default!).\n"
                           "\n"
                           "Note: You will see this message only once!"),
                       QMessageBox::Ok, parent);
    notice.exec();
}

} // namespace brickvault
