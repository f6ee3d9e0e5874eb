#include "profiles/editor_context.h"
