#pragma once

#include "common/FrameModel.h"

class QMenu;
class QScrollBar;

namespace testing_support {

// The view as every program shows it: the compression step 1 … 8, whose item is the one checked
// in the compression submenu, and the scroll offset within -200 … 200, minus the scroll bar's
// position.
void expectViewShown(const common::FrameModel& m, const QMenu& compression, const QScrollBar& bar);

} // namespace testing_support
