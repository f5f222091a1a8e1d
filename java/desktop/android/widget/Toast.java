package android.widget;

import android.content.Context;
import com.velmora.sim.Phone;
import com.velmora.sim.UiThread;

/** A toast: made and shown on the UI thread only, as on Android; the phone's screen draws it. */
public final class Toast {
    public static final String CLASS = "android.widget.Toast";
    public static final int LENGTH_SHORT = 0;
    public static final int LENGTH_LONG = 1;

    private final String text;
    private final int duration;

    private Toast(String text, int duration) {
        this.text = text;
        this.duration = duration;
    }

    public static Toast makeText(Context context, CharSequence text, int duration) {
        String shown = text == null ? "" : text.toString();
        Phone.record(CLASS, "makeText", context, shown, duration);
        requireUiThread("makeText");
        if (context == null)
            throw new NullPointerException("makeText: the context is null");
        return new Toast(shown, duration);
    }

    public void show() {
        Phone.record(CLASS, "show");
        requireUiThread("show");
        Phone.call("phone.toast", text, duration);
    }

    private static void requireUiThread(String method) {
        if (!UiThread.isCurrent())
            throw new RuntimeException(
                    method + ": can't toast on a thread that is not the UI thread");
    }
}
