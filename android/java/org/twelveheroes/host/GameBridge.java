package org.twelveheroes.host;

import java.util.concurrent.atomic.AtomicReference;

/**
 * The Java end of the bridge between the game's native library and its host activity.
 *
 * <p>Calls from the game: the native library asks {@link #currentActivity()} for the activity
 * on every host call and calls a method of it by name, with String arguments, on the game
 * thread. The activity registers itself with {@link #setCurrentActivity} when it is created
 * and withdraws with {@link #clearCurrentActivity} when it is destroyed.
 *
 * <p>Answers to the game: {@link #sendMessage} may be called from any thread. The message is
 * queued and delivered later, on the game thread, to the method {@code methodName} of the
 * display object named {@code objectName}. Nulls are sent as empty strings.
 *
 * <p>This class uses nothing of Android, so that the desktop test runs it on a plain JVM.
 */
public final class GameBridge {
    private static final AtomicReference<Object> current = new AtomicReference<>();
    /** Game starts in this process, and the start whose first call has been seen. */
    private static int starts;
    private static int startCalled;

    private GameBridge() {}

    /** The activity the game calls now, or null when there is none. Read by native code. */
    public static Object currentActivity() {
        return current.get();
    }

    /** Makes {@code activity} the one the game calls from its next host call on. */
    public static void setCurrentActivity(Object activity) {
        current.set(activity);
    }

    /**
     * Withdraws {@code activity}, unless another one has already replaced it (the system may
     * create the next activity before it destroys the previous one).
     */
    public static void clearCurrentActivity(Object activity) {
        current.compareAndSet(activity, null);
    }

    /**
     * Called by the native library each time a game starts (its bridge is installed). SDL
     * keeps the process, and these statics, when the game ends and starts again, so what
     * the host owes the game at its start is owed again at the next one.
     */
    public static synchronized void gameStarted() {
        ++starts;
    }

    /**
     * True once per game start, for the first host call made in it (the host sends the
     * owed purchases then); false for every later call and before any start.
     */
    public static synchronized boolean firstCallOfThisStart() {
        if (starts == 0 || startCalled == starts) return false;
        startCalled = starts;
        return true;
    }

    /** Queues a message for the game; any thread. */
    public static void sendMessage(String objectName, String methodName, String arg) {
        try {
            nativeSendMessage(objectName, methodName, arg);
        } catch (UnsatisfiedLinkError e) {
            // The native side registers this method when it installs its bridge; before that,
            // and without the library, the answer has nowhere to go.
            System.err.println("GameBridge: message " + objectName + "." + methodName
                    + " dropped: the game's native bridge is not installed yet (" + e + ")");
        }
    }

    /** Registered by the native library (installJniBridge). */
    private static native void nativeSendMessage(String objectName, String methodName, String arg);
}
