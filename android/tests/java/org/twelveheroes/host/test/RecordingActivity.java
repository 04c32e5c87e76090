package org.twelveheroes.host.test;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

import org.twelveheroes.host.GameBridge;
import org.twelveheroes.host.HostProtocol;

/**
 * A host activity for the desktop test: the seven host methods with the phone activity's
 * argument orders. It records every call and answers like a host whose services reply
 * later: from one worker thread, in the order the requests came.
 *
 * <p>Answers: SendLogin succeeds for the password {@link #GOOD_PASSWORD} and fails with
 * {@link #WRONG_PASSWORD} otherwise; SendReg fails with {@link #NAME_TAKEN} (not ASCII, to
 * carry text that is not ASCII back to the game); SendThirdLogin and SendPurchase succeed.
 */
public final class RecordingActivity {
    public static final String GOOD_PASSWORD = "open-sesame";
    public static final String WRONG_PASSWORD = "Wrong password";
    public static final String NAME_TAKEN = "\u7528\u6237\u540d\u5df2\u5b58\u5728 \ud83d\ude00";

    private final List<String[]> calls = new ArrayList<>();
    private final List<WeakReference<Object>> watched = new ArrayList<>();
    private final ExecutorService answers = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "host-answers");
        t.setDaemon(true);
        return t;
    });
    private String failMethod;
    private String failMessage;

    public void SendEvent(String eventName, String eventValue) {
        record("SendEvent", eventName, eventValue);
    }

    public void SendLogin(String loginName, String pw) {
        record("SendLogin", loginName, pw);
        String ret = GOOD_PASSWORD.equals(pw) ? HostProtocol.SUCCESS : WRONG_PASSWORD;
        answers.execute(() -> HostProtocol.loginResult(ret));
    }

    public void SendReg(String userName, String pw) {
        record("SendReg", userName, pw);
        answers.execute(() -> HostProtocol.regResult(NAME_TAKEN));
    }

    public void SendThirdLogin() {
        record("SendThirdLogin");
        answers.execute(() -> HostProtocol.thirdLoginResult(HostProtocol.SUCCESS));
    }

    public void SendDelUser() {
        record("SendDelUser");
    }

    public void SendPurchase(String pdId, String purchaseId, String currency, String tier) {
        record("SendPurchase", pdId, purchaseId, currency, tier);
        answers.execute(() -> HostProtocol.purchaseAnswer(purchaseId, HostProtocol.PAID, pdId, currency, tier));
    }

    public void SendPurchaseAck(String purchaseId) {
        record("SendPurchaseAck", purchaseId);
    }

    /** Sends the owed list from the answer thread, as a host does when it starts. */
    public void sendOwed(String[] productIds) {
        java.util.List<String> list = java.util.Arrays.asList(productIds);
        answers.execute(() -> HostProtocol.owedPurchases(list));
    }

    /**
     * The next call of {@code method} throws IllegalStateException(message) and is not
     * recorded; the exception and the call's arguments are watched (see below).
     */
    public synchronized void failNextCall(String method, String message) {
        failMethod = method;
        failMessage = message;
    }

    /** The calls so far, oldest first, each as {method, args...}; clears the record. */
    public synchronized String[][] takeCalls() {
        String[][] out = calls.toArray(new String[0][]);
        calls.clear();
        return out;
    }

    /**
     * Drops the recorded calls but watches their arguments through weak references, to see
     * whether anything else (a local reference the native side forgot) still holds them.
     */
    public synchronized void forgetCallsButWatchArguments() {
        for (String[] call : calls)
            for (int i = 1; i < call.length; i++) watched.add(new WeakReference<Object>(call[i]));
        calls.clear();
    }

    /** True once every watched object has been collected; runs full collections to find out. */
    public boolean watchedObjectsCollected() {
        for (int i = 0; i < 10 && !allWatchedCleared(); i++) System.gc();
        return allWatchedCleared();
    }

    /** How many objects are watched. */
    public synchronized int watchedCount() {
        return watched.size();
    }

    private synchronized boolean allWatchedCleared() {
        for (WeakReference<Object> w : watched)
            if (w.get() != null) return false;
        return true;
    }

    /** Sends a message of the caller's choice from the answer thread (nulls allowed). */
    public void answerLater(String objectName, String methodName, String arg) {
        answers.execute(() -> GameBridge.sendMessage(objectName, methodName, arg));
    }

    /**
     * Starts {@code threads} threads that each send {@code each} messages at once, object
     * "Sender" + thread number, method "Count", argument the running number; waits for them.
     */
    public static void sendFromThreads(int threads, int each) throws InterruptedException {
        Thread[] started = new Thread[threads];
        for (int t = 0; t < threads; t++) {
            String sender = "Sender" + t;
            started[t] = new Thread(() -> {
                for (int i = 0; i < each; i++) GameBridge.sendMessage(sender, "Count", Integer.toString(i));
            });
            started[t].start();
        }
        for (Thread t : started) t.join();
    }

    /** Returns once every answer queued so far has been sent. */
    public void awaitAnswers() throws Exception {
        answers.submit(() -> {}).get();
    }

    public void shutdown() {
        answers.shutdownNow();
    }

    private synchronized void record(String method, String... args) {
        if (method.equals(failMethod)) {
            failMethod = null;
            IllegalStateException thrown = new IllegalStateException(failMessage);
            watched.add(new WeakReference<Object>(thrown));
            for (String arg : args) watched.add(new WeakReference<Object>(arg));
            throw thrown;
        }
        String[] call = new String[args.length + 1];
        call[0] = method;
        System.arraycopy(args, 0, call, 1, args.length);
        calls.add(call);
    }
}
