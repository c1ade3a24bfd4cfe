// What screen readers find in the window: a window, the image hot spots that act as buttons as
// push buttons they can press, and the status label as the window's status text.
#pragma once

// Registers how Form1, ImageElement and LabelElement appear to assistive technology; before the
// first of them is made, as a screen reader may ask about an element as soon as it changes. Idempotent.
void installAccessibleElements();
