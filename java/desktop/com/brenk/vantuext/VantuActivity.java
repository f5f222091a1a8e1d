package com.brenk.vantuext;

import android.app.Activity;
import android.content.res.Resources;
import com.velmora.sim.Phone;
import com.velmora.sim.UiThread;

/**
 * The app's activity: every host method, each recorded with its arguments, and the Android
 * methods the app uses. The answers to the queries are the phone's settings. Share, logout and
 * the exit dialog answer "sdkBridge".
 */
public final class VantuActivity extends Activity {
    public static final String CLASS = "com.brenk.vantuext.VantuActivity";

    private static void record(String method, Object... args) {
        Phone.record(CLASS, method, args);
    }

    private static Object answer(String name) {
        return Phone.call("phone.answer", name);
    }

    /** Records a query without arguments and gives the phone's answer, cast by the caller. */
    @SuppressWarnings("unchecked")
    private static <T> T recorded(String method, String answerName) {
        record(method);
        return (T) answer(answerName);
    }

    public void vantuLog(String line) {
        Phone.call("phone.recordLog", line == null ? "" : line);
    }

    public void rateUs() { record("rateUs"); }
    public void showTermsOfService() { record("showTermsOfService"); }
    public void cancelVibrate() { record("cancelVibrate"); }
    public void CancelVibrate() { record("CancelVibrate"); }

    public void onCreateRoleSuc(String role) { record("onCreateRoleSuc", role); }
    public void onLoginServerSuc(String role) { record("onLoginServerSuc", role); }
    public void updateRoleInfo(String role) { record("updateRoleInfo", role); }
    public void sensorsTrack(String event) { record("sensorsTrack", event); }
    public void showOfferwall(String placement) { record("showOfferwall", placement); }
    public void finishCapture(String path) { record("finishCapture", path); }

    public void onCreateRoleFail(String code, String message) {
        record("onCreateRoleFail", code, message);
    }
    public void onLoginServerFail(String code, String message) {
        record("onLoginServerFail", code, message);
    }
    public void showWebDialog(String url, String errorPage) {
        record("showWebDialog", url, errorPage);
    }
    public void mailto(String address, String subject, String body) {
        record("mailto", address, subject, body);
    }
    public void DoVibrate(long waitTime, long doTime, boolean isCircle) {
        record("DoVibrate", waitTime, doTime, isCircle);
    }

    public void logout() {
        record("logout");
        Phone.post(RURezu.BRIDGE, "LogoutCallBack", "0");
    }

    public void showExitDialog() {
        record("showExitDialog");
        Phone.post(RURezu.BRIDGE, "OnExitCallBack", "0");
    }

    public void share(String request) {
        record("share", request);
        Phone.post(RURezu.BRIDGE, "ShareCallBack", "{\"statusCode\":\"0\",\"platform\":\"FB\"}");
    }

    public int getFlavors() {
        return (Integer) recorded("getFlavors", "flavors");
    }

    public int getNotchHeight() {
        return (Integer) recorded("getNotchHeight", "notchHeight");
    }

    public String getSdkEnvironment() {
        return recorded("getSdkEnvironment", "sdkEnvironment");
    }

    public boolean isMobileContected() {
        return (Boolean) recorded("isMobileContected", "mobileConnected");
    }

    public boolean isNetworkConnected() {
        return (Boolean) recorded("isNetworkConnected", "networkConnected");
    }

    public boolean isAppInstalled(String packageName) {
        String name = packageName == null ? "" : packageName;
        record("isAppInstalled", name);
        return (Boolean) Phone.call("phone.isAppInstalled", name);
    }

    @Override
    public String getPackageName() {
        return recorded("getPackageName", "packageName");
    }

    @Override
    public Resources getResources() {
        String packageName = recorded("getResources", "packageName");
        return new Resources(packageName, (Integer) answer("appIconId"));
    }

    @Override
    public void runOnUiThread(Runnable action) {
        record("runOnUiThread", action);
        if (action == null)
            throw new NullPointerException("runOnUiThread: the runnable is null");
        UiThread.post(action);
    }
}
