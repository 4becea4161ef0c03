/*
 * Registers RichText and binds its one field, `text`, to the name it is reached by.
 */
#include "packages/richtext/RichText.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(RichText) { c.field("text", &RichText::text); }
