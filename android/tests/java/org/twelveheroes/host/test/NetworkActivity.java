package org.twelveheroes.host.test;

import android.net.ConnectivityManager;
import android.net.Network;
import android.net.NetworkCapabilities;

/**
 * An activity for the reachability test: getSystemService("connectivity") gives a stand-in
 * ConnectivityManager described by words, so the native test states each case in one line:
 * "wifi", "cellular", "ethernet", "vpn" add a transport, "internet" the internet capability,
 * "offline" leaves no active network, "denied" withholds the permission, "no-service"
 * makes getSystemService return null.
 */
public final class NetworkActivity {
    private final ConnectivityManager manager;

    private NetworkActivity(ConnectivityManager manager) {
        this.manager = manager;
    }

    public static NetworkActivity of(String words) {
        NetworkCapabilities caps = new NetworkCapabilities();
        boolean offline = false;
        boolean permitted = true;
        boolean service = true;
        for (String word : words.split(" ")) {
            switch (word) {
                case "wifi": caps.addTransport(NetworkCapabilities.TRANSPORT_WIFI); break;
                case "cellular": caps.addTransport(NetworkCapabilities.TRANSPORT_CELLULAR); break;
                case "ethernet": caps.addTransport(NetworkCapabilities.TRANSPORT_ETHERNET); break;
                case "vpn": caps.addTransport(NetworkCapabilities.TRANSPORT_VPN); break;
                case "internet": caps.addCapability(NetworkCapabilities.NET_CAPABILITY_INTERNET); break;
                case "offline": offline = true; break;
                case "denied": permitted = false; break;
                case "no-service": service = false; break;
                case "": break;
                default: throw new IllegalArgumentException("unknown word " + word);
            }
        }
        Network network = offline ? null : new Network();
        return new NetworkActivity(service ? new ConnectivityManager(network, caps, permitted) : null);
    }

    public Object getSystemService(String name) {
        return "connectivity".equals(name) ? manager : null;
    }
}
