// The groups of form_test's cases, a behaviour each, each case on a fresh window (driver.h).
#pragma once

namespace formtest {

void Choosing();
void EveryEntry();
void OpenList();
void Copying();
void Focus();
void LinkPointer();
void LabelWidths();
void CodeCentred();
void Rescaling();
void FailingHandler();
void WindowClass();

} // namespace formtest
