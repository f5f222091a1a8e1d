package com.velmora.probe;

import android.app.Activity;
import android.content.res.Resources;
import com.velmora.rt.RuntimePlayer;

/** An activity that misbehaves: it throws, answers null, calls back twice and calls back late. */
public final class BadActivity extends Activity {
    private static Thread late;

    public static void install() {
        RuntimePlayer.currentActivity = new BadActivity();
    }

    public int getNotchHeight() {
        throw new IllegalStateException("the notch sensor broke");
    }

    public String getSdkEnvironment() {
        return null;
    }

    public void logout() {
        RuntimePlayer.sendMessage("sdkBridge", "LogoutCallBack", "0");
        RuntimePlayer.sendMessage("sdkBridge", "LogoutCallBack", "0");
    }

    /** Answers only when the test lets it, from a thread of its own. */
    public void showExitDialog() {
        late = new Thread(() -> {
            synchronized (BadActivity.class) {
                try {
                    BadActivity.class.wait();
                } catch (InterruptedException e) {
                    return;
                }
            }
            RuntimePlayer.sendMessage("sdkBridge", "OnExitCallBack", "0");
        });
        late.start();
    }

    public static void answerLate() throws InterruptedException {
        while (late.getState() != Thread.State.WAITING)
            Thread.onSpinWait();
        synchronized (BadActivity.class) {
            BadActivity.class.notifyAll();
        }
        late.join();
    }

    @Override
    public void runOnUiThread(Runnable action) {}

    @Override
    public String getPackageName() {
        return null;
    }

    @Override
    public Resources getResources() {
        return null;
    }
}
