#pragma once

#include "mirror/Main4.h"

#include "support/BenchWindow.h"

// A mirror main window made on one of the offscreen screens, shown and painted.
class MirrorWindow : public testing_support::BenchWindow<mirror::TForm1> {};
