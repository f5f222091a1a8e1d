package com.velmora.sim;

import com.velmora.rt.NativeException;
import java.util.ArrayDeque;

/**
 * The phone's UI thread: runs posted work one item at a time, in order. An exception that leaves
 * an item is logged and the thread goes on. Stopping runs what is already queued.
 */
public final class UiThread {
    private static final Object LOCK = new Object();
    private static final ArrayDeque<Runnable> QUEUE = new ArrayDeque<>();
    private static Thread thread;
    private static boolean stopping;
    private static boolean busy;

    private UiThread() {}

    public static boolean isCurrent() {
        synchronized (LOCK) {
            return thread != null && Thread.currentThread() == thread;
        }
    }

    public static void post(Runnable work) {
        synchronized (LOCK) {
            if (thread == null || stopping)
                throw new IllegalStateException("the UI thread has stopped");
            QUEUE.add(work);
            LOCK.notifyAll();
        }
    }

    /** Blocks until everything posted so far has run. */
    public static void waitIdle() throws InterruptedException {
        synchronized (LOCK) {
            while (thread != null && (busy || !QUEUE.isEmpty()))
                LOCK.wait();
        }
    }

    static void start() {
        synchronized (LOCK) {
            if (thread != null)
                return;
            stopping = false;
            thread = new Thread(new Loop(), "ui");
            thread.setDaemon(true);
            thread.start();
        }
    }

    static void stop() throws InterruptedException {
        Thread running;
        synchronized (LOCK) {
            running = thread;
            stopping = true;
            LOCK.notifyAll();
        }
        if (running != null)
            running.join();
        synchronized (LOCK) {
            thread = null;
            QUEUE.clear();
        }
    }

    // A class, not a method reference: the first lambda makes the VM load and
    // spin some eighty classes of its own.
    private static final class Loop implements Runnable {
        @Override
        public void run() {
            loop();
        }
    }

    private static void loop() {
        for (;;) {
            Runnable work;
            synchronized (LOCK) {
                while (QUEUE.isEmpty() && !stopping) {
                    try {
                        LOCK.wait();
                    } catch (InterruptedException e) {
                        return;
                    }
                }
                if (QUEUE.isEmpty())
                    return;
                work = QUEUE.poll();
                busy = true;
            }
            try {
                work.run();
            } catch (RuntimeException e) {
                String message = e.getMessage() == null ? "" : e.getMessage();
                // A C++ error reads as it did in C++; a Java one names its class.
                if (!(e instanceof NativeException))
                    message = e.getClass().getName() + ": " + message;
                Phone.call("phone.logError", "UI thread: " + message);
            }
            synchronized (LOCK) {
                busy = false;
                LOCK.notifyAll();
            }
        }
    }
}
