#pragma once
// Declares an event-name constant whose text is its own name, so the two can never drift apart.

#define LOFTWING_EVENT(name) static constexpr const char* name = #name
