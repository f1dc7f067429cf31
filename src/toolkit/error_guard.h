// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <exception>
#include <utility>

#include "base/errors.h"
#include "toolkit/toolkit.h"

// The one place that catches: an error that ends a handler is shown in the
// toolkit's error report, and the program goes on with the state reached.
template <typename Handler>
void Guarded(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (const TessarinoError& error) {
    TheToolkit().ReportError(error.Message());
  } catch (const std::exception& error) {
    TheToolkit().ReportError(QString::fromUtf8(error.what()));
  } catch (...) {
    TheToolkit().ReportError(QCoreApplication::translate("Tessarino", "Unexpected error"));
  }
}
