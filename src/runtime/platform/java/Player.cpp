#include "runtime/platform/java/Player.h"

#include "runtime/platform/java/Class.h"

namespace rt::java {

Object Player::CurrentActivity() {
    return Class(ClassName).GetStatic<Object>(CurrentActivityField);
}

}  // namespace rt::java
