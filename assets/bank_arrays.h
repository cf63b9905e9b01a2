#pragma once
// Every array of the three picture banks, for tools that walk them all (the picture export).

#include "assets/picture_array.h"

#include <vector>

const std::vector<const PictureArray *> &BankArrays();
