package com.velmora.probe;

import com.velmora.rt.NativeCalls;
import com.velmora.rt.RuntimePlayer;

/** What the JNI machine's tests call: overloads, failures, texts and calls back from threads. */
public final class Probe {
    public static int counter;
    public static final String NAME = "probe";
    public static String nothingHere;

    private static volatile String lastFailure = "";

    private final String tag;

    public Probe(String tag) {
        this.tag = tag;
    }

    // Overloads, each naming the parameter type it took.
    public static String pick(int value) { return "int"; }
    public static String pick(long value) { return "long"; }
    public static String pick(boolean value) { return "boolean"; }
    public static String pick(String value) { return "String"; }
    public static String pick(CharSequence value) { return "CharSequence"; }
    public static String pick(Object value) { return "Object"; }
    public static String pick(Runnable value) { return "Runnable"; }
    public static String pick(int a, String b) { return "int,String"; }
    public static String pick(Probe value) { return "Probe"; }

    public static String nullable(String value) { return value == null ? "null" : value; }

    public static Probe make(String tag) { return new Probe(tag); }
    public static Object makeNested() { return new Nested(); }
    public static Object nothing() { return null; }
    public static String noText() { return null; }

    public String tag() { return tag; }
    public String echoHere(String text) { return tag + ":" + text; }
    public boolean same(Probe other) { return other == this; }

    public static String echo(String text) { return text; }
    public static int bump() { return ++counter; }

    /** The text's UTF-16 units in hexadecimal, as Java sees them. */
    public static String units(String text) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < text.length(); ++i) {
            if (i > 0)
                out.append(' ');
            out.append(Integer.toHexString(text.charAt(i)));
        }
        return out.toString();
    }

    // Throwing at every kind of result, statically and on an object.
    public static void failVoid() { throw new IllegalStateException("void failed"); }
    public static int failInt() { throw new IllegalArgumentException("int failed"); }
    public static boolean failBool() { throw new UnsupportedOperationException("bool failed"); }
    public static String failText() { throw new ArithmeticException("text failed"); }
    public static Object failObject() { throw new NullPointerException(); }
    public void failHere() { throw new IllegalStateException(tag + " failed"); }
    public int failHereInt() { throw new IndexOutOfBoundsException("index failed"); }

    public static void runNow(Runnable runnable) { runnable.run(); }

    /** Runs the runnable on a thread of its own, `times` times in order, and waits for it. */
    public static void runOnThread(Runnable runnable, int times) throws InterruptedException {
        Thread thread = new Thread(() -> {
            for (int i = 0; i < times; ++i)
                runnable.run();
        });
        thread.start();
        thread.join();
    }

    /** Messages "0" to "count - 1" to the object, from a thread of its own. */
    public static void sendFromThread(String object, int count) throws InterruptedException {
        Thread thread = new Thread(() -> {
            for (int i = 0; i < count; ++i)
                RuntimePlayer.sendMessage(object, "Got", Integer.toString(i));
        });
        thread.start();
        thread.join();
    }

    /** Calls a C++ function by name; what it throws passes through. */
    public static Object callNative(String name, Object argument) {
        return NativeCalls.call(name, argument);
    }
    public static Object callNative(String name, int argument) {
        return NativeCalls.call(name, argument);
    }
    public static Object callNative(String name, long argument) {
        return NativeCalls.call(name, argument);
    }
    public static Object callNative(String name, boolean argument) {
        return NativeCalls.call(name, argument);
    }

    /** Calls a C++ function with `count` arguments: texts, numbers and plain objects in turn. */
    public static Object callNativeWithMany(String name, int count) {
        Object[] args = new Object[count];
        for (int i = 0; i < count; ++i)
            args[i] = i % 3 == 0 ? "arg" + i : i % 3 == 1 ? Integer.valueOf(i) : new Probe("p" + i);
        return NativeCalls.call(name, args);
    }

    /** Keeps calling the C++ function and sending messages from a thread until told to stop. */
    private static volatile boolean calling;
    private static Thread caller;

    public static void startCalling(String name) {
        calling = true;
        caller = new Thread(() -> {
            while (calling) {
                try {
                    NativeCalls.call(name, "tick");
                    RuntimePlayer.sendMessage("Probe", "Tick", "x");
                } catch (Throwable failure) {
                    lastFailure = failure.getClass().getName();
                }
                Thread.onSpinWait();
            }
        });
        caller.setDaemon(true);
        caller.start();
    }

    // Waits (ten seconds at most) for the calling thread to fail once, so that
    // a slow machine still sees a call made after the native side went.
    public static String stopCalling() throws InterruptedException {
        long deadline = System.nanoTime() + 10_000_000_000L;
        while (lastFailure.isEmpty() && System.nanoTime() < deadline)
            Thread.sleep(1);
        calling = false;
        if (caller != null)
            caller.join();
        return lastFailure;
    }

    private static final class Nested {
        @SuppressWarnings("unused")
        public String hello() { return "nested"; }
    }
}
