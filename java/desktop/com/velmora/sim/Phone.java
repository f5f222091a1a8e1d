package com.velmora.sim;

import com.brenk.vantuext.RURezu;
import com.brenk.vantuext.VantuActivity;
import com.velmora.rt.NativeCalls;
import com.velmora.rt.RuntimePlayer;

/**
 * The simulated phone's Java side: boots the host (its activity, its UI thread) and reaches the
 * phone's C++ side: the call log, the screen, the switches' answers.
 */
public final class Phone {
    private Phone() {}

    /** A fresh host: signed out, no guest, the activity current, the UI thread running. */
    public static void boot() {
        RURezu.reset();
        UiThread.start();
        RuntimePlayer.currentActivity = new VantuActivity();
    }

    /** Runs what the UI thread has queued, then stops it. */
    public static void shutdown() throws InterruptedException {
        RuntimePlayer.currentActivity = null;
        UiThread.stop();
    }

    public static void waitUiIdle() throws InterruptedException {
        UiThread.waitIdle();
    }

    public static Object call(String name, Object... args) {
        return NativeCalls.call(name, args);
    }

    /** Records a call with its arguments as the call log keeps them. */
    public static void record(String target, String method, Object... args) {
        Object[] entry = new Object[args.length + 2];
        entry[0] = target;
        entry[1] = method;
        for (int i = 0; i < args.length; ++i)
            entry[i + 2] = describe(args[i]);
        NativeCalls.call("phone.record", entry);
    }

    /** Text as is, numbers in decimal, runnables as such, other objects by class name. */
    public static String describe(Object value) {
        if (value == null)
            return "null";
        if (value instanceof String || value instanceof Number || value instanceof Boolean)
            return value.toString();
        if (value instanceof Runnable)
            return "java.lang.Runnable";
        return value.getClass().getName();
    }

    public static void post(String object, String method, String text) {
        RuntimePlayer.sendMessage(object, method, text);
    }

    /** A JSON string literal. */
    public static String quote(String text) {
        StringBuilder out = new StringBuilder("\"");
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            if (c == '"' || c == '\\')
                out.append('\\').append(c);
            else if (c < 0x20)
                out.append("\\u").append(hex(c, 4));
            else
                out.append(c);
        }
        return out.append('"').toString();
    }

    /**
     * The value in lower-case hexadecimal, zero-padded to digits (a negative one in two's
     * complement). Not String.format: its parser alone loads some forty classes into the VM.
     */
    public static String hex(int value, int digits) {
        String text = Integer.toHexString(value);
        StringBuilder out = new StringBuilder(Math.max(digits, text.length()));
        for (int i = text.length(); i < digits; ++i)
            out.append('0');
        return out.append(text).toString();
    }
}
