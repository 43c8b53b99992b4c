// What the effect loader and the music stream share of the OpenAL device.
#pragma once

// Fetches the pending OpenAL error and logs it with the text (which holds one "%i").
int ALCheck(const char* text);
