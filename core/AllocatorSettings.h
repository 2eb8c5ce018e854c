// The settings of the program's allocator (mimalloc), applied once at the
// start of every program of the project, before any other work.
#pragma once

void ApplyAllocatorSettings();
