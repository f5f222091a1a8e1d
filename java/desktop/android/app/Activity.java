package android.app;

import android.content.Context;
import android.content.res.Resources;

/** The simulated phone's stand-in for Android's activity. */
public abstract class Activity extends Context {
    public abstract void runOnUiThread(Runnable action);

    public abstract String getPackageName();

    public abstract Resources getResources();
}
