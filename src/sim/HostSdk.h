#pragma once

#include <memory>
#include <string>

#include "runtime/platform/java/InProcessVirtualMachine.h"
#include "runtime/platform/java/Object.h"
#include "sim/PhoneDialog.h"

namespace sim {

// The host SDK's Java class "com.brenk.vantuext.RURezu":
//   checkLog(activity)               -> "CheckLoginCallback" with "1" (signed in) or "0"
//   login(activity, int icon, name)  -> the sign-in sheet, then "LoginCallback" "1" or "0"
// Both answers go by message to the session manager's object. The first
// checkLog of a run also opens the guest session: the host logs in a guest
// and reports it to "sdkBridge" with "LoginCallBack", carrying a signed
// guest token. Main thread only.
class HostSdk : public std::enable_shared_from_this<HostSdk> {
public:
    static constexpr const char* ClassName = "com.brenk.vantuext.RURezu";
    static constexpr const char* BridgeObject = "sdkBridge";
    // The object that receives "CheckLoginCallback" and "LoginCallback".
    static constexpr const char* ReceiverObject = "SDKMgr";

    // How a sign-in request is answered: by the person at the sheet, or at
    // once without showing it.
    enum class SignInAnswer { Ask, Continue, Cancel };

    rt::java::InProcessVirtualMachine::ClassDefinition Definition();

    void SetSignInAnswer(SignInAnswer answer) { m_answer = answer; }
    void SetAlreadySignedIn(bool signedIn) { m_signedIn = signedIn; }

    bool SheetShown() const { return m_sheetShown; }
    // The person's choice on the sheet; nothing happens while none is shown.
    void AnswerSheet(bool continued);
    // The guest's user id, empty until the guest session opened.
    const std::string& GuestUserId() const { return m_guestUserId; }

    // Draws the sign-in sheet while it is shown.
    void OnGUI();
    // The sheet as a dialog of the screen, attached with the phone's screen.
    PhoneDialog& Sheet() { return m_sheet; }

private:
    void CheckLog(const rt::java::Object& activity);
    void Login(const rt::java::Object& activity, int32_t iconId, const std::string& appName);
    void OpenGuestSession();

    SignInAnswer m_answer = SignInAnswer::Ask;
    bool m_signedIn = false;
    bool m_sheetShown = false;
    PhoneDialog m_sheet;
    std::string m_appName;
    std::string m_guestUserId;
};

}  // namespace sim
