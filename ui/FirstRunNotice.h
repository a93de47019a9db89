#pragma once
// The notice shown once, at the first start, about the online high-score list.

class QWidget;

namespace brickvault {

void ShowFirstRunNotice(QWidget* parent);

} // namespace brickvault
