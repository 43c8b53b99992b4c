/*
 * Storage for the zero game object copied in at each setup, and the clock value tests set.
 */
#include "GameFixture.h"

MyGame PristineGame;
int GameFixture::Now = 0;
