#include "runtime/java/Player.h"

#include "runtime/java/Class.h"

namespace rt::java {

Object Player::CurrentActivity() {
    return Class(ClassName).GetStatic<Object>(CurrentActivityField);
}

}  // namespace rt::java
