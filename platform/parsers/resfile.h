// The resources embedded in a file: the .res image in its ".rsrc" section.
#pragma once

#include <string>

#include "resimage.h"

// False when the file has no such section.
bool ReadFileResources(const std::string& nativePath, ResImage* image);
