// Waiting for a condition in tests that run many short downloads in a row.
#pragma once

#include <chrono>
#include <functional>

// Runs the event loop until `done` holds, checking after every event; false when `timeout` passes
// first. QTRY's 50 ms steps would add seconds or minutes over hundreds or thousands of downloads.
bool runUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout);
