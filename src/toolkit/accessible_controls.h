// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the drawn controls readable by assistive technology: a picture that
// can be clicked is a button with a Press action (a switch-access tool can
// use it like a click), other pictures, the marker and the frame are
// graphics. Their names are the widgets' accessible names, set by whoever
// places them. Safe to call more than once.
void InstallAccessibleControls();
