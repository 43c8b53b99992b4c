/*
 * Launches the game with the program's path, or "." if argv is empty.
 */
#include "MyGame.h"

int main(int argc, char** argv) { return ThisGame.Launch(argc > 0 ? argv[0] : "."); }
