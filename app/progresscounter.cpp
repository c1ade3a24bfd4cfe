/*
 * Keeps a single-precision counter that moves in fixed chunk-sized steps, and turns it into a fill
 * width. startCounter must run first so that Max and Value belong to the current transfer.
 */
#include "app/progresscounter.h"

#include <limits>

void startCounter(ProgressCounter &psb, double expectedBytes)
{
    // Beyond single precision's range the conversion itself would be undefined.
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Values beyond float's range become plus or minus infinity instead of an undefined
    // conversion.
    if (expectedBytes > largest)
        psb.Max = infinity;
    else if (expectedBytes < -largest)
        psb.Max = -infinity;
    else
        psb.Max = static_cast<float>(expectedBytes);
    psb.Value = 0;
}

void advanceCounter(ProgressCounter &psb)
{
    constexpr float step = static_cast<float>(chunkSize);
    const float remaining = psb.Max - psb.Value;
    // E.g. with Max 2500 the counter goes 0, 1024, 2048; then 452 remain, which is under a step,
    // so Value lands exactly on 2500.
    if (remaining < step)
        psb.Value = psb.Max;
    else
        psb.Value = psb.Value + step;
}

std::optional<float> fillWidthTwips(const ProgressCounter &psb)
{
    // The negated test also turns away a NaN Max.
    if (!(psb.Max > 0))
        return std::nullopt;
    const double width = double(psb.Value) / double(psb.Max) * double(fullFillTwips);
    return static_cast<float>(width);
}
