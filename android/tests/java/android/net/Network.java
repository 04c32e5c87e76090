package android.net;

/** Stand-in for the desktop test: Android's handle of one network. */
public class Network {
}
