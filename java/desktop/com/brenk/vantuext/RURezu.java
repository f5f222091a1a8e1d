package com.brenk.vantuext;

import android.app.Activity;
import com.velmora.sim.Phone;
import java.util.Random;

/**
 * The host SDK. checkLog answers "CheckLoginCallback" with "1" (signed in) or "0"; the first
 * checkLog of a run also opens the guest session, reported to "sdkBridge" as "LoginCallBack" with
 * a signed guest token. login shows the sign-in sheet (or answers at once, as the phone's switch
 * says), then answers "LoginCallback" with "1" or "0". Main thread only.
 */
public final class RURezu {
    public static final String CLASS = "com.brenk.vantuext.RURezu";
    static final String BRIDGE = "sdkBridge";
    static final String RECEIVER = "SDKMgr";
    // From a fixed seed: the ids differ from one guest session to the next,
    // and a run's trace is the same on every run.
    private static final Random RANDOM = new Random(0x5eed);

    private static String signInAnswer = "ask";
    private static boolean signedIn;
    private static boolean sheetShown;
    private static String guestUserId = "";

    private RURezu() {}

    public static synchronized void checkLog(Activity activity) {
        Phone.record(CLASS, "checkLog", activity);
        if (activity == null)
            throw new NullPointerException("checkLog: the activity is null");
        Phone.post(RECEIVER, "CheckLoginCallback", signedIn ? "1" : "0");
        if (guestUserId.isEmpty())
            openGuestSession();
    }

    public static synchronized void login(Activity activity, int iconId, String appName) {
        String name = appName == null ? "" : appName;
        Phone.record(CLASS, "login", activity, iconId, name);
        if (activity == null)
            throw new NullPointerException("login: the activity is null");
        switch (signInAnswer) {
            case "continue":
                signedIn = true;
                Phone.post(RECEIVER, "LoginCallback", "1");
                break;
            case "cancel":
                Phone.post(RECEIVER, "LoginCallback", "0");
                break;
            default:
                sheetShown = true;
                Phone.call("phone.showSignInSheet", name);
                break;
        }
    }

    // The phone's switches and the person at the sheet.

    public static synchronized void setSignInAnswer(String answer) {
        signInAnswer = answer;
    }

    public static synchronized void setAlreadySignedIn(boolean yes) {
        signedIn = yes;
    }

    /** The person's choice on the sheet; nothing happens while none is shown. */
    public static synchronized void answerSheet(boolean continued) {
        if (!sheetShown)
            return;
        sheetShown = false;
        if (continued)
            signedIn = true;
        Phone.post(RECEIVER, "LoginCallback", continued ? "1" : "0");
    }

    public static synchronized void reset() {
        signInAnswer = "ask";
        signedIn = false;
        sheetShown = false;
        guestUserId = "";
    }

    private static void openGuestSession() {
        guestUserId = "guest-" + Phone.hex(RANDOM.nextInt(), 8);
        Object token = Phone.call("phone.guestToken", guestUserId);
        Phone.post(BRIDGE, "LoginCallBack",
                "{\"statusCode\":\"0\",\"userId\":" + Phone.quote(guestUserId)
                        + ",\"token\":" + Phone.quote((String) token) + "}");
    }
}
