#include "categories/digits/DigitScoring.h"
