#include "toolkit/picture.h"
