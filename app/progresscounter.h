// The progress counter (`psb`) and the width of the progress fill, as the copy of a body drives them.
#pragma once

#include <QtGlobal>

#include <optional>

// Two single-precision numbers, as the window's counter holds them.
struct ProgressCounter
{
    float Max = 100;
    float Value = 0;
};

// Bytes handed over per pass of the copy, and the step the counter takes for each pass.
inline constexpr qint64 chunkSize = 1024;
// Width of the fill in twips when Value has reached Max.
inline constexpr float fullFillTwips = 5475;

// Max from the expected body length (rounded to single precision); Value back to 0, so every
// transfer counts from the start rather than from where the previous one stopped.
void startCounter(ProgressCounter &psb, double expectedBytes);

// One pass: Value jumps to Max once fewer than 1024 remain (difference taken in single
// precision), else grows by 1024, whatever the chunk held.
void advanceCounter(ProgressCounter &psb);

// Value / Max * 5475 formed in double, handed out in single precision. Empty when Max is not
// above 0: there is nothing to divide by, and the fill is left as it is.
std::optional<float> fillWidthTwips(const ProgressCounter &psb);
