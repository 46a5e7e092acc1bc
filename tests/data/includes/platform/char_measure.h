#pragma once
#include "app/char_size.h"
