// Headers compiled once for every test source: the library's toolkit
// headers, GoogleTest, and the printers of toolkit values that every test
// source sees (so all of them print wxString the same way).
#pragma once

#include "core/Precompiled.h"

#include <gtest/gtest.h>

#include "common/WxPrinters.h"
