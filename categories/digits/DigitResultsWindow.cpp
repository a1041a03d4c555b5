#include "categories/digits/DigitResultsWindow.h"
