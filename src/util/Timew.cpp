/*
 * Sets DeltaTime to the real time elapsed since this component's previous Update.
 */
#include "util/Timew.h"

#include "runtime/core/Time.h"

namespace velmora {

float Timew::DeltaTime = 0;

void Timew::Update() {
    DeltaTime = rt::Time::RealtimeSinceStartup() - lastTime;
    lastTime = rt::Time::RealtimeSinceStartup();
}

}  // namespace velmora
