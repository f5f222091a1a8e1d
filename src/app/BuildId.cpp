/*
 * Returns the string literal that BuildId.inc supplies to the return statement.
 */
#include "app/BuildId.h"

namespace velmora {

const char* BuildId::Text() {
    return
#include "app/BuildId.inc"
        ;
}

}  // namespace velmora
