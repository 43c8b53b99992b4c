// Opening files so that nothing planted in the game's directory can steer a
// write or stall a read: readers take only regular files, and a file being
// written always starts as a fresh file of our own.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Opens path for binary reading when it is a regular file (through links);
// a FIFO, device, socket or directory is refused without waiting on it.
FILE* OpenRegular(const std::string& path);
// Reads the whole of a regular file; false when it cannot.
bool ReadRegular(const std::string& path, std::vector<unsigned char>& bytes);
// Creates path's temporary file, "<path>.tmp", afresh for binary writing: whatever stood at
// its name goes first, and the new one is never reached through a link.
FILE* CreateTemp(const std::string& path);
// Renames the finished temporary file over path; when that fails the
// temporary file is removed. True when the file is in place.
bool PutInPlace(const std::string& path);
// Writes bytes as the whole of path, through its temporary file.
bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes);
